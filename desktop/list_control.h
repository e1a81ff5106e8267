// The view of a list that the list files need: a list box, a combo box's list, or (in tests and
// benchmarks) a plain vector. Keeping the file formats behind it lets them build and be tested
// without Windows.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace desktop {

class ListControl {
 public:
  virtual ~ListControl() = default;
  virtual int Count() const = 0;
  // Item index from 0; "" when there is no such item.
  virtual std::string Item(int index) const = 0;
  // Adds an item after the last one.
  virtual void Append(const std::string& item) = 0;
};

class VectorList final : public ListControl {
 public:
  VectorList() = default;
  explicit VectorList(std::vector<std::string> items) : items_(std::move(items)) {}
  int Count() const override { return static_cast<int>(items_.size()); }
  std::string Item(int index) const override {
    return index >= 0 && index < Count() ? items_[static_cast<size_t>(index)] : std::string();
  }
  void Append(const std::string& item) override { items_.push_back(item); }
  const std::vector<std::string>& Items() const { return items_; }

 private:
  std::vector<std::string> items_;
};

}  // namespace desktop
