// Test fixtures for the XML document: documents from literal text, their saved text, and
// files in the temporary folder.
#pragma once

#include "host/svg/XmlDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace vexa::svg::xmltesting {

// What the drawing host writes: its generator comment, entities for the namespaces and
// a style, and the namespace declarations written as entity references.
inline constexpr std::string_view kIllustratorFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- Generator: Adobe Illustrator 16.0.0, SVG Export Plug-In . SVG Version: 6.00 Build 0)  -->
<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd" [
<!ENTITY ns_svg "http://www.w3.org/2000/svg">
<!ENTITY ns_xlink "http://www.w3.org/1999/xlink">
<!ENTITY st0 "fill:#FF0000;">
]>
<svg xmlns="&ns_svg;" xmlns:xlink="&ns_xlink;" version="1.1" id="Layer_1" width="100px" height="50px" viewBox="0 0 100 50" xml:space="preserve">
<?xpacket begin="x"?>
<g id="g1">
	<path id="p1" style="&st0;" d="M10,10h20v20H10z"/>
	<use xlink:href="#p1"/>
	<![CDATA[ raw <text> ]]>
</g>
</svg>
)";

inline XmlDocument Loaded(std::string_view text) {
  XmlDocument document;
  const XmlResult result = document.LoadFromMemory(text);
  EXPECT_TRUE(result) << result.message;
  return document;
}

inline std::string Saved(const XmlDocument& document) {
  const std::optional<std::string> text = document.SaveToString();
  EXPECT_TRUE(text);
  return text.value_or("");
}

// The local names of all elements in document order.
inline std::vector<std::string> Walk(const XmlDocument& document) {
  std::vector<std::string> names;
  for (XmlElement element = document.Root(); element; element = element.NextInDocument()) {
    names.push_back(element.LocalName());
  }
  return names;
}

// A file in the temporary folder, removed at the end of the test.
class TempFile {
 public:
  TempFile(const std::string& name, std::string_view contents)
      : path_(std::filesystem::temp_directory_path() / ("vexa-xml-" + std::to_string(::getpid()) + "-" + name)) {
    std::ofstream(path_, std::ios::binary) << contents;
  }
  ~TempFile() { std::filesystem::remove(path_); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace vexa::svg::xmltesting
