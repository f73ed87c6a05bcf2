// What Ploxen.exe carries besides its code, read back the way Windows reads it: the
// version block, the program icon in its three sizes, and the manifest.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Wine shows the Unix file system as drive Z:.
std::wstring ProgramPath() {
    // PLOXEN_PROGRAM_FILE is pasted after "Z:" as a literal, then each forward slash becomes a
    // backslash, so "/a/b.exe" comes out as "Z:\a\b.exe".
    std::wstring path = L"Z:" PLOXEN_PROGRAM_FILE;
    for (wchar_t& character : path) {
        if (character == L'/') {
            character = L'\\';
        }
    }
    return path;
}

class ProgramFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Loaded as data and as an image resource, so the resources can be read without the
        // program's code being run.
        module_ = LoadLibraryExW(ProgramPath().c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr) << "cannot open the program file";
    }
    void TearDown() override { FreeLibrary(module_); }

    // Copies the bytes of the resource of this type and numeric id into a string. It returns an
    // empty string when there is none, which the callers' size and search checks then reject.
    [[nodiscard]] std::string Resource(const wchar_t* type, int id) const {
        HRSRC found = FindResourceW(module_, MAKEINTRESOURCEW(id), type);
        if (found == nullptr) {
            return {};
        }
        const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module_, found)));
        return {bytes, SizeofResource(module_, found)};
    }

    HMODULE module_ = nullptr;
};

TEST_F(ProgramFile, CarriesTheVersionBlock) {
    const std::wstring path = ProgramPath();
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
    ASSERT_GT(size, 0U);
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // MAKELONG puts its second argument in the high word, so this expects 2 high and 7 low, the
    // 2.07 the strings below give.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(7, 2));
    EXPECT_EQ(fixed->dwFileVersionLS, 0U);
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(7, 2));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
    // Only flags that the mask marks as meaningful are checked, and any of them being set fails
    // the test.
    EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0U);

    const std::pair<const wchar_t*, const wchar_t*> strings[] = {
        {L"CompanyName", L"Halvorsk"},    {L"ProductName", L"Ploxen"},
        {L"InternalName", L"Ploxen"},     {L"OriginalFilename", L"Ploxen.exe"},
        {L"FileVersion", L"2.07"},        {L"ProductVersion", L"2.07"},
    };
    for (const auto& [name, expected] : strings) {
        // Every string is looked up under this one fixed block, so a value filed under another
        // block is reported as missing.
        const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
        wchar_t* value = nullptr;
        ASSERT_TRUE(VerQueryValueW(block.data(), key.c_str(), reinterpret_cast<void**>(&value), &length))
            << "no " << std::string(key.begin(), key.end());
        EXPECT_STREQ(value, expected);
    }
}

#pragma pack(push, 2)
// One entry of an icon group resource. Packing to two bytes makes it 14 bytes, the spacing of the
// entries after the group's header.
struct IconDirectoryEntry {
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitsPerPixel;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

TEST_F(ProgramFile, CarriesTheIconInItsThreeSizes) {
    const std::string group = Resource(RT_GROUP_ICON, 1);
    constexpr std::size_t kHeaderBytes = 6;
    ASSERT_GE(group.size(), kHeaderBytes);
    // The count is the word at byte 4 of the six-byte header, and only its low byte is read.
    const auto count = static_cast<std::size_t>(static_cast<unsigned char>(group[4]));
    ASSERT_EQ(count, 3U);
    // With three entries the group must be exactly 6 + 3 × 14 = 48 bytes.
    ASSERT_EQ(group.size(), kHeaderBytes + count * sizeof(IconDirectoryEntry));
    std::vector<int> sides;
    for (std::size_t i = 0; i < count; ++i) {
        IconDirectoryEntry entry{};
        std::memcpy(&entry, group.data() + kHeaderBytes + i * sizeof(entry), sizeof(entry));
        sides.push_back(entry.width);
        EXPECT_EQ(entry.bitsPerPixel, 8) << "image " << i;
    }
    // Only the widths are compared, and sorting lets the entries appear in any order.
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides, (std::vector<int>{16, 32, 48}));
}

// These are plain substring searches and the manifest is not parsed, so each phrase only has to
// appear somewhere in it.
TEST_F(ProgramFile, ItsManifestAsksForCommonControls6AndPerMonitorDpi) {
    const std::string manifest = Resource(RT_MANIFEST, 1);
    EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    EXPECT_NE(manifest.find("version=\"6.0.0.0\""), std::string::npos);
    EXPECT_NE(manifest.find("PerMonitorV2"), std::string::npos);
}

}  // namespace
