#pragma once
// The certificate plug-in's numbers and fixed words: its error codes, its string ids, the signing component's
// error codes it maps, and the words of the component's answers.

#include <cstdint>

// Last-error codes of the signing helper.
constexpr std::int32_t kCAErrNone = 0;
constexpr std::int32_t kCAErrSystem = -1;     // component not loadable, no data to sign, out of memory
constexpr std::int32_t kCAErrInput = -4;      // missing input, unreadable answer, component error
constexpr std::int32_t kCAErrNeedCert = -6;   // the signer must apply for or renew a certificate first

// The deepest nesting of a JSON answer of the signing component that is read (its answers are flat objects).
constexpr int kComponentJsonDepthLimit = 32;

// String ids of the plug-in's string table.
constexpr int IDS_CA_NO_SIGN_DATA = 1;
constexpr int IDS_CA_MEMORY = 2;
constexpr int IDS_CA_MEMORY_COPY = 5008;
constexpr int IDS_CA_MODULE_FAIL = 5010;
constexpr int IDS_CA_SIGNER_ID_NULL = 5011;
constexpr int IDS_CA_NULL_DATA = 5012;
constexpr int IDS_CA_SIGNER_KEY_NULL = 5013;
constexpr int IDS_CA_CERT_EXPIRED = 5801;
constexpr int IDS_CA_CERT_MAYBE_EXPIRED = 5802;
constexpr int IDS_CA_CERT_NOT_FOUND = 5803;
constexpr int IDS_CA_SIGN_ERROR = 5804;
constexpr int IDS_CA_WRONG_PASSWORD = 5812;
constexpr int IDS_CA_NO_COMPONENT = 5815;
constexpr int IDS_CA_NO_SIGNER_SELECTED = 5816;
constexpr int IDS_CA_SIGN_FAILED = 5817;
constexpr int IDS_CA_CERT_EXISTS = 5818;
constexpr int IDS_CA_NO_RENEW_NEEDED = 5819;
constexpr int IDS_CA_PLEASE_APPLY = 5820;

// Error codes of the signing component that the plug-in maps to its own strings.
constexpr int kCompNoComponent = 5001;
constexpr int kCompCertNotFound = 5005;
constexpr int kCompCertNotFound2 = 5010;
constexpr int kCompCertExpired = 5011;
constexpr int kCompCertMaybeExpired = 5013;
constexpr int kCompSignFailed = 5061;
constexpr int kCompNoSignerSelected = 5067;
constexpr int kCompWrongPassword = 5071;
constexpr int kCompWrongPassword2 = 5112;

// The fixed integers of the component's calls.
constexpr int kSelectSignerDialogFlags = 0;
constexpr int kSelectSignerStoreKinds = 12;
constexpr int kSignPkcs7Flags = 0;

// Seconds in one day of warning before expiry.
constexpr long kSecondsPerDay = 86400;

// Suggestions of the state query, compared without regard to case, and the RA functions they lead to.
constexpr const char* kSuggestApply = "Apply";
constexpr const char* kSuggestRenew = "Renew";
constexpr const char* kSuggestNone = "None";
constexpr const char* kRAFuncApply = "ApplyCert";
constexpr const char* kRAFuncRenew = "RenewCert";

// The apply and renew request's fixed fields.
constexpr const char* kRAApiVersion = "1.0";
constexpr const char* kRAHashKeyNo = "1";
constexpr char kRAFieldSeparator = '#';

// The settings file beside the plug-in.
constexpr const char* kCASettingsFile = "caORK.ini";
// The component's folder of old, under the plug-in's folder, tried after the plug-in's own folder.
constexpr const char* kCAComponentSubfolder = "ORK/exe/CADLL";
