// The small vocabularies the dataset layer shares: field data types and kinds, dataset
// states, provider flags of the update-table form, and the kinds and actions of cached
// updates. Names follow the class library's, so code reads as the windows were written.
#pragma once

#include <cstdint>
#include <string>

#include "rtl/exceptions.h"

namespace data {

enum class TFieldType {
    ftUnknown,
    ftString,
    ftShortint,  // 8-bit signed
    ftSmallint,  // 16-bit signed
    ftInteger,   // 32-bit signed
    ftLargeint,  // 64-bit signed
    ftFloat,
    ftCurrency,
    ftBCD,  // exact decimal kept as Currency (four decimals)
    ftFMTBcd,
    ftDate,
    ftTime,
    ftDateTime,
    ftTimeStamp,
    ftBoolean,
    ftBlob,
    ftMemo,
};

std::string FieldTypeName(TFieldType type);  // "ftString", ...

enum class TFieldKind { fkData, fkCalculated, fkLookup };

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields };

// Which generated statements of the update-table form use a field.
enum TProviderFlag : std::uint8_t {
    pfInUpdate = 1,  // written by generated INSERT and UPDATE
    pfInWhere = 2,
    pfInKey = 4,  // identifies the row in generated UPDATE and DELETE
    pfHidden = 8,
};
using TProviderFlags = std::uint8_t;

enum class TUpdateKind { ukModify, ukInsert, ukDelete };
enum class TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
// What an OnUpdateRecord or OnUpdateError handler decided for one cached change.
enum class TUpdateAction { uaFail, uaAbort, uaSkip, uaRetry, uaApplied };
// What an OnPostError, OnEditError or OnDeleteError handler decided.
enum class TDataAction { daFail, daAbort, daRetry };

// Every failure of this layer that is not the database's own: "Field 'X' not found".
class EDatabaseError : public rtl::EDatabaseError {
  public:
    using rtl::EDatabaseError::EDatabaseError;
};

}  // namespace data
