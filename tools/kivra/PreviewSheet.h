#pragma once
// The style sheet that `kivra preview` shows: read from a style container, a bare object stream
// or the text form of either, and watched for changes on disk.

#include "platform/fmx/FmxObject.h"

#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

namespace Kivra::Tool {

class TPreviewSheet {
public:
  // File: a path, or "@NAME" for a resource embedded in the tool (never changes).
  explicit TPreviewSheet(std::string file) : FFile(std::move(file)) {}

  const std::string& File() const { return FFile; }

  // Reads the sheet as it is on disk now. Fails with an Fmx::Exception "FILE:LINE: MESSAGE":
  // the line of a syntax error in the text form, line 1 for a file that cannot be read or holds
  // no sheet. Remembers what it read, so that Changed answers from then on.
  std::unique_ptr<Fmx::TFmxObject> Read();

  // Whether the file on disk differs from what the last Read saw (its identity, size or time
  // of change; a file that went away or came back counts too). Costs one stat.
  bool Changed() const;

private:
  // What stat says about the file; nullopt when it cannot be seen.
  struct TSignature {
    dev_t Device;
    ino_t Inode;
    off_t Size;
    long long ChangedNs;
    bool operator==(const TSignature&) const = default;
  };
  std::optional<TSignature> Signature() const;

  std::string FFile;
  std::optional<TSignature> FSeen;
};

} // namespace Kivra::Tool
