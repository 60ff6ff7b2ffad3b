/*
 * Reads the host's active artboard into the shared store clD and places a page item from those
 * numbers. DocumentWithArtboard has to succeed first: PlaceOnArtboardCorner takes the origin from
 * clD and does not ask the host again.
 */
#include "tools/generate/ArtboardCorner.h"

#include "collector/ShapeData.h"
#include "dialogs/VexaDialogs.h"
#include "host/IllustratorTLB.h"
#include "ui/MessageIndex.h"
#include "ui/TranslateForm.h"

namespace vexa::ArtboardCorner {

using IllustratorTLB::PointsToMm;
using IllustratorTLB::PSP;

bool ReadActiveArtboard() {
  try {
    if (!IllustratorTLB::ai) return false;
    const auto document = IllustratorTLB::ai->ActiveDocument();
    if (!document) return false;
    const auto artboards = document->Artboards();
    // The active index counts from 0, Item from 1. The whole rectangle is read before the first
    // write, so a host error here leaves clD as it was.
    const Illustrator_TLB::TRect r = artboards->Item(artboards->GetActiveArtboardIndex() + 1)->ArtboardRect();
    CollectorForm::clD.PageSizeX = PointsToMm(r.right - r.left);
    CollectorForm::clD.PageSizeY = PointsToMm(r.top - r.bottom);
    CollectorForm::clD.PageOriginX = PointsToMm(r.left);
    CollectorForm::clD.PageOriginY = PointsToMm(r.bottom);
    return true;
  } catch (const Illustrator_TLB::EHostError&) {
    return false;
  }
}

bool DocumentWithArtboard() {
  if (!IllustratorTLB::CreateAI().DocumentCreated) {
    VexaDialogs::ShowMessage(TranslateForm::ErrorStrAI[MessageIndex::kCreateDocument]);
    return false;
  }
  // Without the artboard the pattern has no place to go: better nothing than lines
  // somewhere the user does not expect them.
  return ReadActiveArtboard();
}

void PlaceOnArtboardCorner(Illustrator_TLB::IPageItem& item) {
  // Position is the item's top-left corner with y growing upward, hence bottom edge plus height,
  // all in points.
  item.SetPosition({CollectorForm::clD.PageOriginX / PSP, CollectorForm::clD.PageOriginY / PSP + item.Height()});
}

}  // namespace vexa::ArtboardCorner
