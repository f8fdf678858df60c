// Database errors carry the server's number and text, "ORA-00942: table or view does not
// exist", because the error window translates them through a database routine.
#pragma once

#include <string>

#include "db/export.h"
#include "rtl/exceptions.h"

namespace db {

class ZV_DB_API OraError : public rtl::EDatabaseError {
  public:
    // code 942 and "table or view does not exist" give "ORA-00942: table or view does not exist".
    OraError(int code, const std::string& text);
    int code() const { return code_; }
    // The text after "ORA-nnnnn: ".
    const std::string& text() const { return text_; }

  private:
    int code_;
    std::string text_;
};

// Common errors, one constructor each so that the texts stay in one place.
namespace errors {
ZV_DB_API OraError tableNotFound();                                          // ORA-00942
ZV_DB_API OraError invalidIdentifier(const std::string& name);               // ORA-00904
ZV_DB_API OraError noDataFound();                                            // ORA-01403
ZV_DB_API OraError tooManyRows();                                            // ORA-01422
ZV_DB_API OraError invalidNumber();                                          // ORA-01722
ZV_DB_API OraError syntax(const std::string& detail, int line, int column);  // ORA-00900 family
}  // namespace errors

}  // namespace db
