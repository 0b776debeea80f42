/*
 * Converts a drug record between its 82 bytes and a DrugRecord. One table of members and offsets
 * serves both directions, so a field added there is both read and written.
 */
#include "common/drug_record.h"

namespace vrd {

namespace {

namespace d = drug_field;
constexpr std::tuple kDrugFields{
    Stored(&DrugRecord::NextDrug, d::NextDrug),
    Stored(&DrugRecord::DrugName, d::DrugName),
    Stored(&DrugRecord::Ndc, d::Ndc),
    Stored(&DrugRecord::Strength, d::Strength),
    Stored(&DrugRecord::UnitOfMeasure, d::UnitOfMeasure),
    Stored(&DrugRecord::UnitCost, d::UnitCost),
    Stored(&DrugRecord::DrugClass, d::DrugClass),
    Stored(&DrugRecord::MaximumRefills, d::MaximumRefills),
    Stored(&DrugRecord::QuantityOnHand, d::QuantityOnHand),
    Stored(&DrugRecord::MarkUp, d::MarkUp),
    Stored(&DrugRecord::Mfg, d::Mfg),
    Stored(&DrugRecord::MarkUpType, d::MarkUpType),
};

}  // namespace

DrugRecord DecodeDrugRecord(const Bytes& bytes) {
  DrugRecord r = DecodeWith<DrugRecord>(kDrugFields, bytes, kDrugRecordLength);
  // The label codes are an array, which the table does not cover: they are copied byte by byte
  // from offsets 65 to 74, here and again when encoding.
  for (size_t i = 0; i < kLabelCodeCount; ++i) r.LabelCodes[i] = r.raw[d::LabelCodes.at + i];
  return r;
}

Bytes EncodeDrugRecord(const DrugRecord& r) {
  Bytes b = EncodeWith(kDrugFields, r, kDrugRecordLength);
  for (size_t i = 0; i < kLabelCodeCount; ++i) b[d::LabelCodes.at + i] = r.LabelCodes[i];
  return b;
}

}  // namespace vrd
