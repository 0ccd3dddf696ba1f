#pragma once
// What the tool reads and writes: files, stdin, and the resources embedded in it.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Kivra::Tool {

// The bytes of a file, or of the embedded resource NAME for "@NAME" ("Resource %s not found").
std::vector<uint8_t> LoadInput(const std::string& source);
// The text of a file, or of stdin for "-".
std::string LoadText(const std::string& source);
// Writes the whole file, or fails naming it.
void SaveOutput(const std::string& path, std::span<const uint8_t> bytes);

// Whether the bytes start with the style container's signature.
bool IsStyleContainer(std::span<const uint8_t> data);
// The object stream inside a style container (past every leading signature, as the style
// loader looks through them), or the bytes themselves.
std::span<const uint8_t> InnerStream(std::span<const uint8_t> data);

} // namespace Kivra::Tool
