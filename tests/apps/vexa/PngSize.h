// The pixel size of a PNG file, read from its header, for the screenshot tests.
#pragma once

#include "VexaProgram.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

namespace vexa::testing {

// Width and height from a PNG file's header; 0 x 0 when it is no PNG.
inline std::pair<std::uint32_t, std::uint32_t> PngSize(const std::filesystem::path& file) {
  const std::string bytes = TVexaFolder::Read(file);
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  const auto word = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  return {word(16), word(20)};
}

}  // namespace vexa::testing
