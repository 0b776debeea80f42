#include "common/drug_record.h"

namespace vrd {

DrugRecord DecodeDrugRecord(const Bytes& bytes) {
  namespace o = drug_offset;
  DrugRecord r;
  r.raw = bytes;
  r.raw.resize(kDrugRecordLength, 0);
  const Bytes& b = r.raw;
  r.NextDrug = GetInt16(b, o::NextDrug);
  r.DrugName = GetText(b, o::DrugName, kDrugNameWidth);
  r.Ndc = GetDouble(b, o::Ndc);
  r.Strength = GetText(b, o::Strength, kStrengthWidth);
  r.UnitOfMeasure = GetText(b, o::UnitOfMeasure, kUnitOfMeasureWidth);
  r.UnitCost = GetSingle(b, o::UnitCost);
  r.DrugClass = char(b[o::DrugClass]);
  r.MaximumRefills = GetInt16(b, o::MaximumRefills);
  r.QuantityOnHand = GetInt32(b, o::QuantityOnHand);
  r.MarkUp = GetSingle(b, o::MarkUp);
  r.Mfg = GetText(b, o::Mfg, kMfgWidth);
  r.MarkUpType = char(b[o::MarkUpType]);
  for (size_t i = 0; i < kLabelCodeCount; ++i) r.LabelCodes[i] = b[o::LabelCodes + i];
  return r;
}

Bytes EncodeDrugRecord(const DrugRecord& r) {
  namespace o = drug_offset;
  Bytes b = r.raw;
  b.resize(kDrugRecordLength, 0);
  PutInt16(b, o::NextDrug, r.NextDrug);
  PutText(b, o::DrugName, kDrugNameWidth, r.DrugName);
  PutDouble(b, o::Ndc, r.Ndc);
  PutText(b, o::Strength, kStrengthWidth, r.Strength);
  PutText(b, o::UnitOfMeasure, kUnitOfMeasureWidth, r.UnitOfMeasure);
  PutSingle(b, o::UnitCost, r.UnitCost);
  b[o::DrugClass] = uint8_t(r.DrugClass);
  PutInt16(b, o::MaximumRefills, r.MaximumRefills);
  PutInt32(b, o::QuantityOnHand, r.QuantityOnHand);
  PutSingle(b, o::MarkUp, r.MarkUp);
  PutText(b, o::Mfg, kMfgWidth, r.Mfg);
  b[o::MarkUpType] = uint8_t(r.MarkUpType);
  for (size_t i = 0; i < kLabelCodeCount; ++i) b[o::LabelCodes + i] = r.LabelCodes[i];
  return b;
}

}  // namespace vrd
