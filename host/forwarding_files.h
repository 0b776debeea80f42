// Files, a file system and a pass over a file that hand every call to another one: the base of
// a file layer that changes one thing (a fault on some call) and takes the rest as the layer
// beneath has it. Every method is forwarded, those with a default too, so that a method added
// to an interface is added here and nowhere else.
#pragma once

#include <memory>
#include <string>

#include "host/files.h"

namespace vrd {

// Owns the pass it forwards to.
class ForwardingReader : public SequentialReader {
 public:
  explicit ForwardingReader(std::unique_ptr<SequentialReader> target) : target_(std::move(target)) {}
  ForwardingReader(const ForwardingReader&) = delete;
  ForwardingReader& operator=(const ForwardingReader&) = delete;

  Status Next(size_t n, const uint8_t** data, size_t* got) override { return target_->Next(n, data, got); }
  Status Finish() override { return target_->Finish(); }

 private:
  std::unique_ptr<SequentialReader> target_;
};

// Owns the file it forwards to: it stands in for that file wherever it goes.
class ForwardingFile : public File {
 public:
  explicit ForwardingFile(std::unique_ptr<File> target) : target_(std::move(target)) {}
  ForwardingFile(const ForwardingFile&) = delete;
  ForwardingFile& operator=(const ForwardingFile&) = delete;

  Status Size(uint64_t* bytes) override { return target_->Size(bytes); }
  Status ReadAt(uint64_t offset, void* buffer, size_t n, size_t* got) override {
    return target_->ReadAt(offset, buffer, n, got);
  }
  Status WriteAt(uint64_t offset, const void* data, size_t n) override { return target_->WriteAt(offset, data, n); }
  Status Append(const void* data, size_t n) override { return target_->Append(data, n); }
  Status Truncate(uint64_t length) override { return target_->Truncate(length); }
  Status Sync() override { return target_->Sync(); }
  void StartSync() override { target_->StartSync(); }
  Status Lock(LockKind kind, uint64_t offset, uint64_t length) override { return target_->Lock(kind, offset, length); }
  bool Replaced() override { return target_->Replaced(); }
  std::unique_ptr<SequentialReader> ReadFrom(uint64_t offset) override { return target_->ReadFrom(offset); }

 private:
  std::unique_ptr<File> target_;
};

// Forwards to a file system that outlives it.
class ForwardingFileSystem : public FileSystem {
 public:
  explicit ForwardingFileSystem(FileSystem& target) : target_(target) {}
  ForwardingFileSystem(const ForwardingFileSystem&) = delete;
  ForwardingFileSystem& operator=(const ForwardingFileSystem&) = delete;

  FileSystem& target() const { return target_; }

  Status Resolve(const std::string& dosPath, std::string* hostPath) override {
    return target_.Resolve(dosPath, hostPath);
  }
  Status Open(const std::string& dosPath, OpenMode mode, std::unique_ptr<File>* file) override {
    return target_.Open(dosPath, mode, file);
  }
  Status Delete(const std::string& dosPath) override { return target_.Delete(dosPath); }
  bool Exists(const std::string& dosPath) override { return target_.Exists(dosPath); }

 private:
  FileSystem& target_;
};

}  // namespace vrd
