// Owners for the GDI objects a form holds (its pictures), so that unloading or destroying a form
// can never leak one.
#pragma once

#include <windows.h>

namespace forms {

class OwnedBitmap {
 public:
  OwnedBitmap() = default;
  explicit OwnedBitmap(HBITMAP bitmap) : bitmap_(bitmap) {}
  ~OwnedBitmap() { Reset(); }
  OwnedBitmap(OwnedBitmap&& other) noexcept : bitmap_(other.bitmap_) { other.bitmap_ = nullptr; }
  OwnedBitmap& operator=(OwnedBitmap&& other) noexcept {
    if (this != &other) {
      Reset();
      bitmap_ = other.bitmap_;
      other.bitmap_ = nullptr;
    }
    return *this;
  }
  OwnedBitmap(const OwnedBitmap&) = delete;
  OwnedBitmap& operator=(const OwnedBitmap&) = delete;

  HBITMAP Get() const { return bitmap_; }
  void Reset() {
    if (bitmap_) DeleteObject(bitmap_);
    bitmap_ = nullptr;
  }

 private:
  HBITMAP bitmap_ = nullptr;
};

// A memory DC compatible with the screen, with one bitmap selected for the DC's lifetime.
class MemoryDcWith {
 public:
  MemoryDcWith(HDC like, HBITMAP bitmap) : dc_(CreateCompatibleDC(like)) {
    if (dc_) old_ = SelectObject(dc_, bitmap);
  }
  ~MemoryDcWith() {
    if (dc_) {
      SelectObject(dc_, old_);
      DeleteDC(dc_);
    }
  }
  MemoryDcWith(const MemoryDcWith&) = delete;
  MemoryDcWith& operator=(const MemoryDcWith&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
  HGDIOBJ old_ = nullptr;
};

}  // namespace forms
