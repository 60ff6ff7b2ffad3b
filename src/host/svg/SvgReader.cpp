/*
 * Turns a parsed SVG file into a document. It indexes ids, gathers the style sheet and works out
 * the page, then has one SvgWalk read the elements into layer builds and the result's element
 * records. Only after the limits are checked are the layers added to a new document, so a file
 * past a limit yields no partial drawing.
 */
#include "host/svg/SvgReader.h"

#include "host/svg/ElementIds.h"
#include "host/svg/ElementValues.h"
#include "host/svg/LayerReader.h"
#include "host/svg/ReadFrame.h"
#include "host/svg/SvgPage.h"
#include "host/svg/SvgWalk.h"
#include "host/svg/XmlLimits.h"

namespace vexa::svg {

namespace {

// One line on the elements left out because a number was refused; empty for none.
std::string LeftOutWarning(std::size_t leftOut) {
  if (leftOut == 0) return {};
  return "left out " + std::to_string(leftOut) + (leftOut == 1 ? " element" : " elements") +
         " whose numbers are out of range or not numbers";
}

}  // namespace

std::optional<SvgReadResult> ReadSvg(const XmlDocument& xml, const std::string& filePath, SvgResult& result,
                                     ElementRecords records) {
  const XmlElement root = xml.Root();
  // A root svg in no namespace is read as SVG, as renderers do: files of old editors
  // and clip-art sites leave the namespace out, or leave it to the SVG 1.1 DTD.
  const std::string rootNamespace = root.NamespaceUri();
  if (root.LocalName() != "svg" || (rootNamespace != kSvgNamespace && !rootNamespace.empty())) {
    result = {SvgStatus::NotSvg, root ? "the root element is not an SVG svg element" : "the file holds no element"};
    return std::nullopt;
  }
  SvgReadResult read;
  // Has to come before the walk, which looks up references through these ids.
  IndexIds(root, read.ids);
  const double pxPerInch = PxPerInchFromComments(xml.Comments());
  read.svgNamespace = rootNamespace;
  auto styleSheet = std::make_shared<StyleSheet>(DocumentStyleSheet(root, rootNamespace));
  if (!styleSheet->Empty()) read.styleSheet = styleSheet;
  const ElementValues values(pxPerInch, rootNamespace, read.styleSheet);
  const Page page = PageOf(root, pxPerInch);

  LayerBuild implicit;
  implicit.name = root.Attribute("", "id").value_or("Layer");
  implicit.element = root.Handle();
  implicit.contentToDocument = page.rootToDocument;

  SvgWalk walk(xml, read, values, records);
  Frame frame;
  frame.atRoot = true;
  frame.space = page.rootToDocument;
  frame.viewport = {page.viewportWidth, page.viewportHeight};
  frame.style = values.Style(root, ComputedStyle{}, frame.viewport);
  // The walk adds root content through this pointer, so `implicit` must outlive it.
  frame.target.layer = &implicit;
  implicit.contentStyle = frame.style;
  // A root that is not displayed skips the walk, leaving no layers read; the file still opens,
  // with one empty implicit layer.
  if (frame.style.displayed) {
    frame.next = root.FirstChild();
    walk.Walk(frame);
  }
  // Clips are noted during the walk and read after it. They draw on the same budget, so the limit
  // check has to follow both.
  walk.ReadClips();
  if (walk.Budget().Exceeded()) {
    result = {SvgStatus::OverLimit, walk.Budget().ExceededMessage()};
    return std::nullopt;
  }
  if (xml.ExpansionLimitReached()) {
    result = {SvgStatus::OverLimit,
              "the file's entity references expand to more than " + ByteSizeText(kMaxExpandedDocumentBytes)};
    return std::nullopt;
  }

  auto document = std::make_shared<document::TDocument>(filePath);
  // Left, top, right, bottom with y growing upward, so the top is the page height and the bottom
  // 0.
  document->AddArtboard({0, page.height, page.width, 0});
  const std::vector<std::unique_ptr<LayerBuild>>& layers = walk.Layers();
  const ElementHandle firstLayer = layers.empty() ? 0 : layers.front()->element;
  // Added first so that it lies below the other layers; `firstLayer` tells the writer where its
  // new content goes, 0 meaning the end of the root.
  if (!implicit.items.empty() || layers.empty()) AddLayer(*document, implicit, firstLayer, read.layers);
  for (const auto& layer : layers) AddLayer(*document, *layer, 0, read.layers);
  // Looks among the document's layers, so all of them must have been added by now.
  document->SetActiveLayerIndex(ActiveLayerIndex(root, *document, ElementsById{xml, read.ids}));
  read.document = std::move(document);
  read.warning = LeftOutWarning(walk.LeftOutForNumbers());
  if (const std::string uses = UseProblemsWarning(walk.UseProblems()); !uses.empty()) {
    read.warning += (read.warning.empty() ? "" : "; ") + uses;
  }
  result = {};
  return read;
}

}  // namespace vexa::svg
