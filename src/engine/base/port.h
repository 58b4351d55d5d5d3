#pragma once

namespace norvu::inline engine {

/// The base of an interface through which an earlier layer reaches a later one. The interface's
/// own methods are the harmless default, in force until an implementation is connected.
template <class Interface>
class port {
 public:
  port() = default;
  port(const port&) = delete;
  port& operator=(const port&) = delete;

  /// An implementation that goes away disconnects itself.
  virtual ~port() {
    if (connected_ == this) connected_ = nullptr;
  }

  /// Puts this implementation in force.
  void connect() { connected_ = this; }

  static Interface& get() {
    if (connected_ != nullptr) return static_cast<Interface&>(*connected_);
    static Interface harmless;
    return harmless;
  }

 private:
  static inline port* connected_ = nullptr;
};

}  // namespace norvu::inline engine
