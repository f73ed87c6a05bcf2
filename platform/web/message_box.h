#pragma once

#include <string_view>

// The page's one message box, a modal <dialog> that the page generator writes and the
// services show: the ids of its parts and the caption of its button.
namespace ploxen::platform::message_box {

inline constexpr std::string_view kBox = "msgBox";
inline constexpr std::string_view kCaption = "msgCaption";
inline constexpr std::string_view kErrorIcon = "msgErrorIcon";
inline constexpr std::string_view kWarningIcon = "msgWarningIcon";
inline constexpr std::string_view kText = "msgText";
inline constexpr std::string_view kOk = "msgOK";

inline constexpr std::string_view kOkCaption = "OK";

}  // namespace ploxen::platform::message_box
