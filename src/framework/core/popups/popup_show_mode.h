#pragma once
// How a popup's panel enters and leaves the screen, and the names of the common popups.

namespace Lumora::PopupManager {

enum class PopupShowMode {
  None = 0,
  ScaleUp = 1,
  FlyRight = 2,
  FlyLeft = 3,
  BlackOut = 4,
  FlyBot = 5,
  FlyTop = 6
};

enum class PopularPopupName {
  LosePopup = 0,
  WinPopup = 1,
  DailyPopup = 2,
  LuckyWheelPopup = 3,
  BlackOut = 4
};

}  // namespace Lumora::PopupManager
