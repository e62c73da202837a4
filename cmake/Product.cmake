# What a distributor sets. The values reach the code through Platform/BundleInfo.h.
set(QUILLORY_VERSION "${PROJECT_VERSION}" CACHE STRING "The version that users see")
set(QUILLORY_BUILD "1" CACHE STRING "The build number, which grows with every release")
set(QUILLORY_CHANNEL "local-preview" CACHE STRING "The distribution channel")
set(QUILLORY_WEBSITE "https://quillory.example" CACHE STRING "The root of the product's website")
set(QUILLORY_SUPPORT_EMAIL "support@quillory.example" CACHE STRING "The support address")
set(QUILLORY_SERVICE_URL "https://api.quillory.example" CACHE STRING "Where diagnostics reports go")
set(QUILLORY_UPDATE_FEED "https://quillory.example/updates.json" CACHE STRING "The list of releases")
set(QUILLORY_DOWNLOADS_URL "https://downloads.quillory.example/releases/" CACHE STRING
    "The primary download host's base address, ending in releases/")
set(QUILLORY_REPOSITORY_URL "https://code.quillory.example/quillory" CACHE STRING
    "The release repository on the fallback host")
set(QUILLORY_UPDATE_KEY "" CACHE STRING "The Ed25519 public key that releases are signed for, in Base64")
