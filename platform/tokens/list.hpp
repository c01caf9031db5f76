// A growing array with one owner: the little of std::vector that this library needs.
//
// Users compile the library on their first build, and with std::vector that takes a fifth longer,
// most of it spent instantiating a dozen kinds of vector in each unit.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {

template <class T>
class List {
 public:
  List() = default;
  List(List&& other) noexcept { *this = std::move(other); }
  List& operator=(List&& other) noexcept {
    std::swap(elements_, other.elements_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    return *this;
  }
  ~List() {
    truncate(0);
    ::operator delete(elements_);
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  T* begin() { return elements_; }
  T* end() { return elements_ + size_; }
  const T* begin() const { return elements_; }
  const T* end() const { return elements_ + size_; }
  T& operator[](std::size_t index) { return elements_[checked(index)]; }
  const T& operator[](std::size_t index) const { return elements_[checked(index)]; }
  T& back() { return (*this)[size_ - 1]; }

  // Appends `T{arguments...}`. No argument may refer into this list.
  template <class... Arguments>
  T& push(Arguments&&... arguments) {
    make_room(1);
    T& element = *new (end()) T{std::forward<Arguments>(arguments)...};
    ++size_;
    return element;
  }

  // Appends copies in bulk. They may not come from this list.
  void append(const T* elements, std::size_t count) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (count == 0) return;
    make_room(count);
    std::memcpy(end(), elements, count * sizeof(T));
    size_ += count;
  }

  void truncate(std::size_t size) {
    while (size_ > size) elements_[--size_].~T();
  }

  // Saves growing step by step when about `count` more elements are to come.
  void make_room(std::size_t count) {
    if (size_ + count > capacity_) move_to_capacity(2 * size_ + count + kSpare);
  }

 private:
  static constexpr std::size_t kSpare = 7;  // So that a short list allocates once.

  std::size_t checked(std::size_t index) const {
    assert(index < size_);
    return index;
  }

  [[gnu::noinline]] void move_to_capacity(std::size_t capacity) {
    List larger;
    larger.elements_ = static_cast<T*>(::operator new(capacity * sizeof(T)));
    larger.capacity_ = capacity;
    for (T& element : *this) new (larger.elements_ + larger.size_++) T(std::move(element));
    *this = std::move(larger);
  }

  T* elements_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace platform
