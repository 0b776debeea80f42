// drug_probe DRUGS.DAT NAME: prints the quantity on hand and unit cost of the drug of that
// name ("QOH=500 COST=.0825"), for the end-to-end tests to check the file a run wrote.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "common/drug_record.h"
#include "common/number_text.h"
#include "common/text.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: drug_probe DRUGS.DAT NAME\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (size_t at = size_t(vrd::kFirstDrugRecord - 1) * vrd::kDrugRecordLength;
       at + vrd::kDrugRecordLength <= file.size(); at += vrd::kDrugRecordLength) {
    const vrd::Bytes b(file.begin() + long(at), file.begin() + long(at + vrd::kDrugRecordLength));
    const vrd::DrugRecord d = vrd::DecodeDrugRecord(b);
    if (vrd::Trim(d.DrugName) != argv[2]) continue;
    std::cout << "QOH=" << d.QuantityOnHand << " COST=" << vrd::NumberToText(d.UnitCost) << "\n";
    return 0;
  }
  std::cerr << "drug_probe: no drug " << argv[2] << "\n";
  return 1;
}
