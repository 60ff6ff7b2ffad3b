// The root of the window layer's classes. Every object answers its exact class name and
// the name of its direct parent class, as the platform's run-time type information does;
// the settings and translation code dispatch on these names ("TEdit" but not a class
// derived from it; a window whose parent class is "TForm").
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace vexa::widgets {

class TObject {
 public:
  virtual ~TObject() = default;
  // The exact class name ("TEdit", "TAlignFm"). A class that does not declare its own
  // with VEXA_CLASS answers its parent's.
  virtual std::string ClassName() const { return "TObject"; }
  // The name of the direct parent class: "TForm" for TAlignFm, "TCustomForm" for TForm.
  virtual std::string ClassParentName() const { return ""; }
};

// Event types. Handlers are plain callables; bind a method with BindEvent.
using TNotifyEvent = std::function<void(TObject* sender)>;
using TKeyPressEvent = std::function<void(TObject* sender, char16_t& key)>;

// Turns a method into an event handler: OnClick = BindEvent(this, &TAlignFm::Button1Click).
template <class T, class... Args>
std::function<void(Args...)> BindEvent(T* object, void (T::*method)(Args...)) {
  return [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
}

}  // namespace vexa::widgets

// Declares a class's own name and its direct parent class's name:
//   class TAlignFm : public vexa::widgets::TForm {
//     VEXA_CLASS(TAlignFm, TForm)
//    public:
//     ...
// Put it first in the class body; it leaves the access at public. The names are written
// as the platform spells them, so a parent may be named that has no C++ class here
// (VEXA_CLASS(TForm, TCustomForm)).
#define VEXA_CLASS(Name, Parent)                                      \
 public:                                                              \
  std::string ClassName() const override { return #Name; }            \
  std::string ClassParentName() const override { return #Parent; }
