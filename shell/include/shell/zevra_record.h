// Whether the record being edited really changed, so that a window asks to save only then.
#pragma once

namespace data {
class TDataSet;
}

namespace shell {

// False without a dataset, when it is closed or has no current record. Else True at the
// first field that changed: a blob whose modified flag is set; in edit state a field whose
// value as text differs from its value as read; in insert state a field that is not NULL.
// Setting a field to the value it already had is no change.
bool RegistroAlterado(const data::TDataSet* dataSet);

}  // namespace shell
