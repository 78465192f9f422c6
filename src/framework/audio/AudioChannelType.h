#pragma once

namespace Quillomar {

// Also the index of the channel's mixer group in AudioManager::channels.
enum class AudioChannelType { general = 0, SFX = 1, music = 2 };

}  // namespace Quillomar
