// The reader of layers: the root's `g` children marked inkscape:groupmode="layer", and
// which of them the file names as current (see SvgReader.h).
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "host/document/Document.h"
#include "host/svg/ElementIds.h"
#include "host/svg/ReadFrame.h"
#include "host/svg/SvgReader.h"

namespace vexa::svg {

// Whether a `g` child of the root is a layer.
bool IsLayer(const XmlElement& g);

// A layer's name: its inkscape:label, else its id, else "Layer <number>" by its place
// among the layers (from 1).
std::string LayerName(const XmlElement& g, std::size_t number);

// Adds a read layer with its items to the document and records it in `layers`;
// `insertBefore` as ReadLayer has it.
void AddLayer(document::TDocument& document, LayerBuild& build, ElementHandle insertBefore,
              std::unordered_map<const document::TLayer*, ReadLayer>& layers);

// The index of the layer that sodipodi:namedview names as inkscape:current-layer (or
// of the layer that holds the element it names), else the topmost's.
std::size_t ActiveLayerIndex(const XmlElement& root, const document::TDocument& document,
                             const ElementsById& elements);

}  // namespace vexa::svg
