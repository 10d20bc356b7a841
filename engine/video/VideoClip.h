#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// The Theora stream of an Ogg file, still compressed. In data an `Asset<VideoClip>` is its name: "videos/promo.ogv".
class VideoClip {
public:
    using Packet = std::vector<unsigned char>;

    /// Throws `DataError` naming the file.
    static std::shared_ptr<VideoClip> LoadFile(const std::filesystem::path& path);

    /// The file's name without directory and ending.
    const std::string& Name() const { return name; }
    /// The headers, and then one for each frame.
    const std::vector<Packet>& Packets() const { return packets; }

private:
    std::string name;
    std::vector<Packet> packets;
};

} // namespace Engine
