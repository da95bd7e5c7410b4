// What X11 says about a main window that Qt does not act on: the frame the window manager puts
// around it, its destruction by another program, and its close while a dialog or menu is open.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>

class TX11WindowWatch final : public QObject, public QAbstractNativeEventFilter {
 public:
  // Watches window (a top-level widget) for as long as it lives; on any other platform than X11,
  // does nothing.
  static void Attach(QWidget& window);
  ~TX11WindowWatch() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  TX11WindowWatch(QWidget& window, std::uint32_t frameExtentsAtom, std::uint32_t protocolsAtom,
                  std::uint32_t deleteWindowAtom);
  // Closes the program's open dialogs and menus; false when there was none.
  bool CloseWhatHoldsTheWindow();
  // Moves the window so that its frame, as the window manager reports it, is centred.
  void CentreFrame(std::uint32_t windowId);

  QPointer<QWidget> FWindow;
  std::uint32_t FFrameExtentsAtom;
  std::uint32_t FProtocolsAtom;
  std::uint32_t FDeleteWindowAtom;
  bool FFrameCentred = false;
  bool FDestroyed = false;
};
