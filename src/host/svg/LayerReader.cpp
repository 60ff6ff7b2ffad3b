/*
 * Tells layers from other groups, adds them to the document and finds the one to make active.
 * AddLayer stores each element's handle as the layer's source reference, and ActiveLayerIndex
 * compares against those references, so the layers must be added before it is called.
 */
#include "host/svg/LayerReader.h"

#include <optional>
#include <string_view>

namespace vexa::svg {

namespace {

constexpr std::string_view kInkscapeNamespace = "http://www.inkscape.org/namespaces/inkscape";
constexpr std::string_view kSodipodiNamespace = "http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd";

}  // namespace

bool IsLayer(const XmlElement& g) { return g.Attribute(kInkscapeNamespace, "groupmode") == "layer"; }

std::string LayerName(const XmlElement& g, std::size_t number) {
  return g.Attribute(kInkscapeNamespace, "label")
      .value_or(g.Attribute("", "id").value_or("Layer " + std::to_string(number)));
}

void AddLayer(document::TDocument& document, LayerBuild& build, ElementHandle insertBefore,
              std::unordered_map<const document::TLayer*, ReadLayer>& layers) {
  std::shared_ptr<document::TLayer> layer = document.AddLayer(build.name);
  layer->SetSourceRef(static_cast<std::int64_t>(build.element));
  // The items are moved out in order, so `build` no longer holds usable items after the call.
  for (auto& item : build.items) layer->Append(std::move(item));
  layers[layer.get()] = {build.element, build.contentToDocument, build.contentStyle, insertBefore};
}

std::size_t ActiveLayerIndex(const XmlElement& root, const document::TDocument& document,
                             const ElementsById& elements) {
  // Needs at least one layer, because the last index is taken as size() - 1.
  const std::size_t topmost = document.Layers().size() - 1;
  XmlElement namedView;
  for (XmlElement child = root.FirstChild(); child && !namedView; child = child.NextSibling()) {
    if (child.Is(kSodipodiNamespace, "namedview")) namedView = child;
  }
  const std::optional<std::string> current = namedView.Attribute(kInkscapeNamespace, "current-layer");
  if (!current) return topmost;
  // Climbs from the named element to its ancestor directly under the root, so naming a shape deep
  // inside a layer selects that layer.
  XmlElement element = elements.Find(*current);
  while (element && element.Parent() && element.Parent() != root) element = element.Parent();
  for (std::size_t i = 0; i < document.Layers().size(); ++i) {
    const ElementHandle handle = static_cast<ElementHandle>(document.Layers()[i]->SourceRef());
    // A layer whose source reference is the root itself is never matched, so a current-layer that
    // names the root falls through to the topmost.
    if (element && handle == element.Handle() && handle != root.Handle()) return i;
  }
  return topmost;
}

}  // namespace vexa::svg
