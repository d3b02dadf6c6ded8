#pragma once
// The five entry points of the certificate authority's signing component, resolved by name by the certificate
// plug-in. Every text argument and every answer is a wide string of WideString.h: the caller frees the texts it
// made after the call and the answer it got. Every answer is a JSON object.

// The component's module, by the name callers ask for (the loader finds libSecuComp.so for it), its file,
// and the store it keeps beside it.
constexpr const char* kSecuCompModuleName = "SecuComp.dll";
constexpr const char* kSecuCompModuleFile = "libSecuComp.so";
constexpr const char* kSecuCompStoreFile = "SecuCompStore.json";

constexpr const char* kSecuCompInitWeb = "initWeb";
constexpr const char* kSecuCompQueryState = "WebCAQueryState";
constexpr const char* kSecuCompInvoke = "WebCAInvoke";
constexpr const char* kSecuCompSelectSigner = "selectSignerEx";
constexpr const char* kSecuCompSignPkcs7 = "signPkcs7";

// Flags of selectSignerEx: the first integer 0 asks for no dialog; the second names the kinds of certificate
// store to search (12: the component's file store), both as the plug-in passes them.
constexpr int kSecuCompSelectNoDialog = 0;
constexpr int kSecuCompSelectFileStores = 12;
// Flags of signPkcs7: 0 signs with the content inside the signature, 1 makes a detached signature.
constexpr int kSecuCompSignAttached = 0;
constexpr int kSecuCompSignDetached = 1;

// Error codes the component answers in "errCode".
constexpr int kSecuCompOk = 0;
constexpr int kSecuCompNotInitialised = 5001;
constexpr int kSecuCompCertNotFound = 5010;
constexpr int kSecuCompCertExpired = 5011;
constexpr int kSecuCompSignFailed = 5061;
constexpr int kSecuCompNoSignerSelected = 5067;
constexpr int kSecuCompWrongPassword = 5071;

extern "C" {
using SecuCompInitWebFn = char16_t* (*)(const char16_t* businessNo, const char16_t* brokerWord);
using SecuCompQueryStateFn = char16_t* (*)(const char16_t* signerId, const char16_t* signerKey);
using SecuCompInvokeFn = char16_t* (*)(int first, int second, const char16_t* address);
using SecuCompSelectSignerFn = char16_t* (*)(const char16_t* signerKey, const char16_t* signerId, int dialogFlags,
                                             int storeKinds);
using SecuCompSignPkcs7Fn = char16_t* (*)(const char16_t* data, int flags);
}
