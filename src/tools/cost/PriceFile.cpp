#include "tools/cost/PriceFile.h"

#include <map>
#include <optional>

#include "platform/ini/IniFile.h"
#include "platform/ini/IniLines.h"
#include "platform/ini/NameFolding.h"
#include "platform/text/Blanks.h"

namespace vexa::PriceFile {

namespace {

using ini::IniLine;
using ini::IniLineKind;
using ini::IniLines;

constexpr const char* kCostKey = "Cost";

// The lines of one section of the new file: comments about it, its header, its keys.
struct TBlock {
  std::vector<IniLine> lines;
  std::size_t header = 0;
};

IniLine MadeLine(std::string text, const std::string& lineEnding) {
  IniLine line;
  line.text = std::move(text);
  line.lineEnding = lineEnding;
  return line;
}

std::string CostLine(const std::string& key, const std::string& cost) { return key + "=" + cost; }

TBlock NewSection(const TPriceRow& row, const std::string& lineEnding) {
  return {{MadeLine("[" + row.Name + "]", lineEnding), MadeLine(CostLine(kCostKey, row.Cost), lineEnding)}, 0};
}

// Where a section's lines begin: at the comments right above its header, which are about
// it; comments above the first section are about the file and stay first.
std::size_t SectionStart(const IniLines& now, std::size_t section) {
  std::size_t start = now.sections[section].header;
  if (section == 0) return start;
  while (start > now.sections[section - 1].header + 1 && now.lines[start - 1].kind == IniLineKind::Comment) --start;
  return start;
}

TBlock SectionOnDisk(const IniLines& now, std::size_t section) {
  const std::size_t start = SectionStart(now, section);
  const std::size_t end = section + 1 < now.sections.size() ? SectionStart(now, section + 1) : now.lines.size();
  return TBlock{std::vector<IniLine>(now.lines.begin() + static_cast<std::ptrdiff_t>(start),
                                     now.lines.begin() + static_cast<std::ptrdiff_t>(end)),
                now.sections[section].header - start};
}

// The first "Cost" line gets the new price (keeping the key as the file spells it); a
// section without one gets it after its last non-blank line.
void SetCost(TBlock& block, const std::string& cost, const std::string& lineEnding) {
  const std::string costKey = ini::FoldName(kCostKey);
  std::vector<IniLine>& lines = block.lines;
  for (std::size_t i = block.header + 1; i < lines.size(); ++i) {
    if (lines[i].kind == IniLineKind::Key && ini::FoldName(lines[i].name) == costKey) {
      lines[i].text = CostLine(lines[i].name, cost);
      return;
    }
  }
  std::size_t position = lines.size();
  while (position > block.header + 1 && lines[position - 1].kind == IniLineKind::Blank) --position;
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(position), MadeLine(CostLine(kCostKey, cost), lineEnding));
}

bool Unchanged(const std::vector<TPriceRow>& opened, const std::vector<TPriceRow>& edited) {
  if (opened.size() != edited.size()) return false;
  for (std::size_t i = 0; i < edited.size(); ++i) {
    const TPriceRow& row = edited[i];
    if (row.Origin != static_cast<int>(i) || row.Name != opened[i].Name || row.Cost != opened[i].Cost) return false;
  }
  return true;
}

// For each entry as the window read it, the section on disk now that is that entry:
// the k-th section of its name (without case) for the k-th entry of that name; -1 when
// it is gone. `entryOf` gets the other direction: the entry of each section, -1 for a
// section that none of them is.
std::vector<int> SectionsOfEntries(const IniLines& now, const std::vector<TPriceRow>& opened,
                                   std::vector<int>& entryOf) {
  std::map<std::string, std::vector<int>> sectionsByName;
  for (std::size_t j = 0; j < now.sections.size(); ++j) {
    sectionsByName[ini::FoldName(now.lines[now.sections[j].header].name)].push_back(static_cast<int>(j));
  }
  std::map<std::string, std::size_t> seen;
  entryOf.assign(now.sections.size(), -1);
  std::vector<int> sections;
  for (const TPriceRow& entry : opened) {
    const std::string name = ini::FoldName(entry.Name);
    const std::size_t occurrence = seen[name]++;
    const std::vector<int>& candidates = sectionsByName[name];
    const int section = occurrence < candidates.size() ? candidates[occurrence] : -1;
    if (section >= 0) entryOf[static_cast<std::size_t>(section)] = static_cast<int>(sections.size());
    sections.push_back(section);
  }
  return sections;
}

// The text of the lines; a line followed by another gets a line ending if it had none.
std::string Joined(const IniLines& now, std::vector<IniLine>& lines) {
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].lineEnding.empty()) lines[i].lineEnding = now.lineEnding;
  }
  return ini::JoinLines(now.byteOrderMark, lines);
}

}  // namespace

std::vector<CostVars::TPriceItem> ReadPriceFile(const std::string& fileName) {
  const ini::TIniFile file(fileName);
  std::vector<CostVars::TPriceItem> items;
  for (const std::string& section : file.ReadSections()) {
    items.push_back(CostVars::TPriceItem{section, file.ReadFloat(section, kCostKey, 0)});
  }
  return items;
}

std::string UsableName(const std::string& typed) {
  const std::string_view name = text::TrimBlanks(typed);
  return name.find_first_of("]\r\n") == std::string_view::npos ? std::string(name) : "";
}

std::string MergedPriceText(const IniLines& now, const std::vector<TPriceRow>& opened,
                            const std::vector<TPriceRow>& edited) {
  std::vector<int> entryOf;
  const std::vector<int> sectionOf = SectionsOfEntries(now, opened, entryOf);

  // The window's rows as sections; a row may end without one (merged into an earlier
  // row of the same name, or kept unchanged while someone else removed it).
  std::vector<std::optional<TBlock>> blocks(edited.size());
  std::vector<int> rowOfEntry(opened.size(), -1);
  std::map<std::string, std::size_t> rowByName;
  for (std::size_t r = 0; r < edited.size(); ++r) {
    const TPriceRow& row = edited[r];
    const bool known = row.Origin >= 0 && static_cast<std::size_t>(row.Origin) < opened.size();
    if (known) rowOfEntry[static_cast<std::size_t>(row.Origin)] = static_cast<int>(r);
    const std::string name = ini::FoldName(row.Name);
    if (const auto earlier = rowByName.find(name); earlier != rowByName.end()) {
      SetCost(*blocks[earlier->second], row.Cost, now.lineEnding);
      continue;
    }
    const int section = known ? sectionOf[static_cast<std::size_t>(row.Origin)] : -1;
    const bool renamed = known && row.Name != opened[static_cast<std::size_t>(row.Origin)].Name;
    const bool repriced = known && row.Cost != opened[static_cast<std::size_t>(row.Origin)].Cost;
    if (section < 0 && known && !renamed && !repriced) continue;  // removed by someone else
    if (section < 0) {
      blocks[r] = NewSection(row, now.lineEnding);
    } else {
      blocks[r] = SectionOnDisk(now, static_cast<std::size_t>(section));
      if (renamed) {
        IniLine& header = blocks[r]->lines[blocks[r]->header];
        header.text = "[" + row.Name + "]";
        header.name = row.Name;
      }
      if (repriced) SetCost(*blocks[r], row.Cost, now.lineEnding);
    }
    rowByName.emplace(name, r);
  }

  // Sections someone else added stay behind the nearest earlier section that this
  // window kept (at the front when there is none), in their order on disk.
  std::vector<std::vector<std::size_t>> othersAfter(edited.size() + 1);  // [0]: the front
  for (std::size_t j = 0; j < now.sections.size(); ++j) {
    if (entryOf[j] >= 0 || rowByName.contains(ini::FoldName(now.lines[now.sections[j].header].name))) continue;
    std::size_t slot = 0;
    for (std::size_t k = j; k-- > 0;) {
      const int entry = entryOf[k];
      if (entry >= 0 && rowOfEntry[static_cast<std::size_t>(entry)] >= 0) {
        slot = static_cast<std::size_t>(rowOfEntry[static_cast<std::size_t>(entry)]) + 1;
        break;
      }
    }
    othersAfter[slot].push_back(j);
  }

  const std::size_t firstSection = now.sections.empty() ? now.lines.size() : SectionStart(now, 0);
  std::vector<IniLine> lines(now.lines.begin(), now.lines.begin() + static_cast<std::ptrdiff_t>(firstSection));
  auto addOthers = [&](std::size_t slot) {
    for (std::size_t j : othersAfter[slot]) {
      const TBlock block = SectionOnDisk(now, j);
      lines.insert(lines.end(), block.lines.begin(), block.lines.end());
    }
  };
  addOthers(0);
  for (std::size_t r = 0; r < edited.size(); ++r) {
    if (blocks[r]) lines.insert(lines.end(), blocks[r]->lines.begin(), blocks[r]->lines.end());
    addOthers(r + 1);
  }
  return Joined(now, lines);
}

void SavePriceFile(const std::string& fileName, const std::vector<TPriceRow>& opened,
                   const std::vector<TPriceRow>& edited) {
  if (Unchanged(opened, edited)) return;
  ini::TIniFile file(fileName);
  file.Update([&](const IniLines& now) { return MergedPriceText(now, opened, edited); });
}

}  // namespace vexa::PriceFile
