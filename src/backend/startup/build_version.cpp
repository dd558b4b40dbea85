#include "backend/startup/build_version.h"

#include "backend/gateway/cloud_functions.h"

namespace vashtel {

std::string BuildVersion::Text(const std::string& stageLabel, const std::string& appVersion) {
    std::string environment = CloudFunctions::environment;
    for (char& c : environment) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return stageLabel + "  •  " + appVersion + "  •  env: " + environment +
           " •  id: " + CloudFunctions::GetCurrentPlayerId();
}

Task<std::string> BuildVersion::Compose(std::string appVersion) const {
    std::string label = stageLabel;
    co_await CloudFunctions::WaitUntilInitializationComplete();
    co_return Text(label, appVersion);
}

}  // namespace vashtel
