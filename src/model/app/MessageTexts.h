#pragma once

#include "model/texts/TextKeys.h"

#include <array>
#include <string>

namespace kavrelix {

// The run-time messages other windows show, entries 0 to 36, each filled from
// one text key when a language is applied.
class MessageTexts {
public:
    static constexpr std::size_t kCount = 37;
    // The key of each entry.
    static constexpr std::array<TextKey, kCount> kKeys = {
        TextKey::Terrestrial,
        TextKey::Bandwidth,
        TextKey::SatelliteNumber,
        TextKey::SymbolRate,
        TextKey::SettingsBanner,
        TextKey::Port,
        TextKey::Channel,
        TextKey::Transponder,
        TextKey::ChannelsOnTransponder,
        TextKey::ChannelsOnTransponders,
        TextKey::TranspondersOnSatellite,
        TextKey::SaveChangesQuestion,
        TextKey::ConfirmCaption,
        TextKey::DeleteChannelsQuestion,
        TextKey::ListReadCaption,
        TextKey::WriteList,
        TextKey::ProgramMissing,
        TextKey::BadChannelNumber,
        TextKey::DeleteTranspondersQuestion,
        TextKey::DeleteSatellitesQuestion,
        TextKey::PleaseWait,
        TextKey::NoAnswerFromReceiver,
        TextKey::SettingsSayReceiver,
        TextKey::ConnectionWrong,
        TextKey::TransferSucceeded,
        TextKey::TransferInterrupted,
        TextKey::ConnectionProblemOnCom,
        TextKey::FirmwareWriteWarning,
        TextKey::AtYourOwnRisk,
        TextKey::CheckedAllSettings,
        TextKey::WrongFileSize,
        TextKey::WrongFileFormat,
        TextKey::FirmwareNotForReceiver,
        TextKey::NotFirmwareOrConnection,
        TextKey::WrongAnswer,
        TextKey::FirmwareTransferred,
        TextKey::SatcoDxDownloadError,
    };

    // The built-in Polish texts.
    MessageTexts();

    const std::string& entry(std::size_t index) const { return entries_.at(index); }
    // The entry filled from `key`; the key must be one of kKeys.
    const std::string& byKey(TextKey key) const;
    void set(std::size_t index, std::string text) { entries_.at(index) = std::move(text); }

private:
    std::array<std::string, kCount> entries_;
};

} // namespace kavrelix
