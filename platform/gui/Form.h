// Top-level window of fixed size with a system menu and a minimise button only, centred on the
// whole virtual desktop when first shown.
#pragma once

#include <functional>
#include <string>

#include "Control.h"
#include "Font.h"
#include "platform/graphics/Color.h"

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;
  std::string ClassName() const override { return "TForm"; }

  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return FCaption; }
  // Fixes the client area; the window cannot be resized or maximised.
  void SetClientSize(int width, int height);
  TColor Color() const { return FColor; }
  void SetColor(TColor color);
  const TFont& Font() const { return FFont; }
  void SetFont(const TFont& font);
  // Both backends always paint through a back buffer: the setting is kept and changes nothing.
  void SetDoubleBuffered(bool on) { FDoubleBuffered = on; }
  bool DoubleBuffered() const { return FDoubleBuffered; }

  void SetVisible(bool visible) override;
  void Close();

  // Where a window of `windowSize` goes on `desktop`: centred, each coordinate at least 0.
  static TPoint CentredPosition(const TRect& desktop, int windowWidth, int windowHeight);

  // Runs when the window becomes visible, not when it is restored from the task bar.
  std::function<void()> OnShow;
  std::function<void()> OnClose;

  // The window became the active one, or stopped being it.
  std::function<void()> OnActivate;
  std::function<void()> OnDeactivate;
  // A mouse button, a key or the wheel was pressed or turned in the window, whichever of its
  // controls receives it; runs before that control handles it.
  std::function<void()> OnInput;

  // Called by the backend when the user or Close() closes the window.
  void DoClose();
  // Called by the backend on a change of activation and on every press, key and wheel step.
  void DoActivation(bool active);
  void DoInput();

  void Paint(TPaintCanvas& canvas) override;

 protected:
  TAccessibleRole KindAccessibleRole() const override { return TAccessibleRole::Window; }
  std::string AccessibleCaption() const override { return FCaption; }

 private:
  std::string FCaption;
  TColor FColor = RGB(240, 240, 240);
  TFont FFont;
  bool FDoubleBuffered = false;
};
