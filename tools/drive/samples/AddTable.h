// Registers the samples of the table screen.
#pragma once

#include "tools/drive/SampleTable.h"
#include "tools/drive/Samples.h"

namespace landlord {

/// A sample that begins at a fresh table.
struct AddTable : Samples::Add {
  AddTable(const std::string& name, void (*fill)(SampleTable&, Driver&))
      : Add(name, [fill](Driver& driver) {
          SampleTable table;
          fill(table, driver);
        }) {}
};

}  // namespace landlord
