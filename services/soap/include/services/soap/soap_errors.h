// The errors of reading a peer's answer: a message that is not a well-formed, safe SOAP answer
// of the operation (EInvalidMessage, naming where it went wrong), and a SOAP Fault the peer
// answered (ESoapFault, never taken for an empty success).
#pragma once

#include <string>

#include "rtl/exceptions.h"

namespace soap {

class EInvalidMessage : public rtl::Exception {
  public:
    using rtl::Exception::Exception;
};

class ESoapFault : public rtl::Exception {
  public:
    ESoapFault(std::string code, std::string text, std::string actor, std::string detail)
        : rtl::Exception("SOAP fault " + code + ": " + text),
          code_(std::move(code)),
          text_(std::move(text)),
          actor_(std::move(actor)),
          detail_(std::move(detail)) {}

    const std::string& Code() const { return code_; }      // faultcode, as written
    const std::string& Text() const { return text_; }      // faultstring
    const std::string& Actor() const { return actor_; }    // faultactor, or ""
    const std::string& Detail() const { return detail_; }  // the text inside detail, or ""

  private:
    std::string code_;
    std::string text_;
    std::string actor_;
    std::string detail_;
};

}  // namespace soap
