#include "tools/generate/ArtboardCorner.h"

#include "collector/ShapeData.h"
#include "host/IllustratorTLB.h"

namespace vexa::ArtboardCorner {

using IllustratorTLB::PointsToMm;
using IllustratorTLB::PSP;

bool ReadActiveArtboard() {
  try {
    if (!IllustratorTLB::ai) return false;
    const auto document = IllustratorTLB::ai->ActiveDocument();
    if (!document) return false;
    const auto artboards = document->Artboards();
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

void PlaceOnArtboardCorner(Illustrator_TLB::IPageItem& item) {
  item.SetPosition({CollectorForm::clD.PageOriginX / PSP, CollectorForm::clD.PageOriginY / PSP + item.Height()});
}

}  // namespace vexa::ArtboardCorner
