// The radio buttons of a radio group (the class library's and the pack's): Qt buttons inside
// the group's box, not components of their own, laid out down the columns. They take the focus
// in the group's place: the group is the window's active control while one of them has it, and
// entering the group focuses the checked one (the first when none is).
#pragma once

#include <QButtonGroup>
#include <QGridLayout>

#include <functional>
#include <string>
#include <vector>

namespace ui {

class Peer;

class RadioButtons {
  public:
    // `picked` runs with the item the user clicked.
    RadioButtons(Peer& box, std::function<void(int)> picked);
    void Show(const std::vector<std::string>& captions, int columns, int checked);

  private:
    void Rebuild(const std::vector<std::string>& captions, int columns);
    Peer& box_;
    std::vector<std::string> captions_;
    int columns_ = 0;
    QButtonGroup group_;
    QGridLayout* layout_;
};

}  // namespace ui
