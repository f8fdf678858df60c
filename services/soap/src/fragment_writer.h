// An element and everything inside it written back from its events as a document of its own
// (an XmlFragment): the namespaces its names use that were declared outside it are declared on
// it, bound as they were where it stood.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "xml_events.h"

namespace soap::xml {

class FragmentWriter {
  public:
    explicit FragmentWriter(const StartTag& root);

    void StartElement(const StartTag& tag);
    void Characters(std::string_view text);
    // True at the end of the root, when the text is complete.
    bool EndElement();
    void Comment(std::string_view text);
    void ProcessingInstruction(std::string_view target, std::string_view data);

    std::string Text() const;

  private:
    struct Open {
        std::string name;
        std::vector<std::string> prefixes;  // declared on it
    };

    void Write(const StartTag& tag);
    void Need(std::string_view prefix, std::string_view ns);
    void CloseStartTag();

    std::string rootName_;
    std::string declarations_;  // on the root, for the namespaces declared outside it
    std::vector<std::string> declared_;
    std::string rest_;  // all after the root's name
    std::vector<Open> open_;
    bool startTagOpen_ = false;
};

}  // namespace soap::xml
