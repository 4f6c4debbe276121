#include "epg/clickfinder_addon.h"

#include "shell/translator.h"

namespace recolino {

namespace {

constexpr auto kMachine = platform::RegistryRoot::LocalMachine;
constexpr const char* kAddOnName = "Recolino";
constexpr const char* kAddOnsValue = "AddOns";
constexpr const char* kExeValue = "ExeDateiname";
/// The guide program hands the broadcast over on the command line (mode 3, parameters 3).
constexpr int kIntegrationMode = 3;
constexpr int kParameterMode = 3;

std::string AddOnKey(const ClickFinderSite& site) {
    return site.guideKey + "\\AddOn_" + kAddOnName;
}

/// The add-on key names a program file that is still there.
bool NamesExistingProgram(const ClickFinderSite& site, const std::string& exe) {
    return !exe.empty() && site.fileExists && site.fileExists(exe);
}

void WriteAddOnKey(const ClickFinderSite& site) {
    const std::string key = AddOnKey(site);
    const std::string description = TL("CfPlugin.RecWithRecolino", "Aufnehmen mit Recolino");
    platform::Registry& registry = site.registry;
    registry.WriteString(kMachine, key, "AddOnName", kAddOnName);
    registry.WriteInteger(kMachine, key, "EinbindungsModus", kIntegrationMode);
    registry.WriteString(kMachine, key, kExeValue, site.programPath);
    registry.WriteString(kMachine, key, "KurzBeschreibung", description);
    registry.WriteString(kMachine, key, "LangBeschreibung", description);
    registry.WriteString(kMachine, key, "ParameterFest", "");
    registry.WriteInteger(kMachine, key, "ParameterZusatz", kParameterMode);
    registry.WriteString(kMachine, key, "SpezialButtonGrafikName", "addon");
    registry.WriteString(kMachine, key, "SpezialButtonToolTiptext", kAddOnName);
}

}  // namespace

std::string AddOnsWithRecolino(const std::string& addOns) {
    if (addOns.find(kAddOnName) != std::string::npos) {
        return addOns;
    }
    return addOns.empty() ? std::string(kAddOnName) : addOns + "," + kAddOnName;
}

std::string AddOnsWithoutRecolino(const std::string& addOns) {
    std::string result = addOns;
    const std::size_t at = result.find(kAddOnName);
    if (at == std::string::npos) {
        return result;
    }
    result.erase(at, std::char_traits<char>::length(kAddOnName));
    if (at < result.size() && result[at] == ',') {
        result.erase(at, 1);
    }
    return result;
}

void CheckClickFinderPlugin(const ClickFinderSite& site) {
    if (!site.registry.KeyExists(kMachine, site.guideKey)) {
        return;
    }
    const std::string key = AddOnKey(site);
    if (site.registry.KeyExists(kMachine, key) &&
        NamesExistingProgram(site, site.registry.ReadString(kMachine, key, kExeValue))) {
        return;
    }
    InstallClickFinderPlugin(site);
}

void InstallClickFinderPlugin(const ClickFinderSite& site) {
    const std::string addOns = site.registry.ReadString(kMachine, site.guideKey, kAddOnsValue);
    site.registry.WriteString(kMachine, site.guideKey, kAddOnsValue, AddOnsWithRecolino(addOns));
    WriteAddOnKey(site);
}

void RemoveClickFinderPlugin(const ClickFinderSite& site) {
    const std::string key = AddOnKey(site);
    if (!site.registry.KeyExists(kMachine, key)) {
        return;
    }
    const std::string exe = site.registry.ReadString(kMachine, key, kExeValue);
    if (exe != site.programPath && NamesExistingProgram(site, exe)) {
        return;  // another installation owns the registration
    }
    site.registry.DeleteKey(kMachine, key);
    const std::string addOns = site.registry.ReadString(kMachine, site.guideKey, kAddOnsValue);
    if (addOns.find(kAddOnName) == std::string::npos) {
        return;
    }
    site.registry.WriteString(kMachine, site.guideKey, kAddOnsValue, AddOnsWithoutRecolino(addOns));
}

}  // namespace recolino
