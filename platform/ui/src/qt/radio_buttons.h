// The radio buttons of a radio group (the class library's and the pack's): Qt buttons inside
// the group's box, not components of their own, laid out down the columns.
#pragma once

#include <QButtonGroup>
#include <QGridLayout>

#include <functional>
#include <string>
#include <vector>

namespace ui {

class RadioButtons {
  public:
    // `picked` runs with the item the user clicked.
    RadioButtons(QWidget* box, std::function<void(int)> picked);
    void Show(const std::vector<std::string>& captions, int columns, int checked);

  private:
    QButtonGroup group_;
    QGridLayout* layout_;
};

}  // namespace ui
