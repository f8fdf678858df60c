// The toolkit's own texts in the session's language (SetDialogLanguage): 2 Spanish, 3 English,
// any other number Portuguese.
#pragma once

namespace ui {

const char* InDialogLanguage(const char* portuguese, const char* spanish, const char* english);

}  // namespace ui
