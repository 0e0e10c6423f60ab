// What the ranking windows need of the program's online side: the transport,
// the service addresses of this run and the signed-in account, if any.
#pragma once

#include <filesystem>
#include <optional>

#include "online/service_directory.h"
#include "online/service_requests.h"
#include "online/web_request.h"
#include "records/settings.h"
#include "ui/window_dress.h"

namespace quarlo {

struct RankingAccess {
  WebTransport* transport = nullptr;
  ServiceAddresses services;
  std::string tournament;              // the tournament service's address
  std::optional<AccountUser> account;  // signed in
  std::filesystem::path programDir;    // the local club files and the packs
};

// The dress of a ranking window. The graphics library may lack a concise
// header of these windows; the window is then grey without a complaint
// about a missing library that is there.
WindowDress RankingDress(const std::filesystem::path& programDir, const Settings& settings, const DressNames& names);

// The frame every ranking window shares: its title, a fixed client area,
// the Purple background when dressed so, the header band of `headerHeight`
// with the title upper-cased over the grey designs' `strip`, and the
// missing-library notice. True when the window is Purple.
bool FrameRankingWindow(QDialog* window, const QString& title, const QString& strip, int titlePixels,
                        const Settings& settings, const WindowDress& dress, QSize client, int headerHeight);

}  // namespace quarlo
