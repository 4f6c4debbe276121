#pragma once

#include <string>

namespace recolino::test {

/// A fresh folder below the system's temporary folder, removed with everything in it when the
/// object goes out of scope.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    /// Path() + "/" + name.
    std::string File(const std::string& name) const;

  private:
    std::string path_;
};

/// The whole content of a file as bytes ("" when missing).
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace recolino::test
