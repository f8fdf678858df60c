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
    // The engine's own errors take their texts from its table (error_texts.h); a user error
    // of RAISE_APPLICATION_ERROR brings its own.
    OraError(int code, const std::string& text);
    // The store's own account of it (the server's message) on the line after the text, where
    // the error window does not look and which SQLERRM leaves out.
    OraError(int code, const std::string& text, const std::string& account);
    int code() const { return code_; }
    // The text after "ORA-nnnnn: ".
    const std::string& text() const { return text_; }
    const std::string& account() const { return account_; }

  private:
    int code_;
    std::string text_;
    std::string account_;
};

}  // namespace db
