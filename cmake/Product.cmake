# What a distributor sets. The values reach the code through Platform/BundleInfo.h.
set(QUILLORY_VERSION "${PROJECT_VERSION}" CACHE STRING "The version that users see")
set(QUILLORY_BUILD "1" CACHE STRING "The build number, which grows with every release")
set(QUILLORY_CHANNEL "local-preview" CACHE STRING "The distribution channel")
set(QUILLORY_WEBSITE "https://quillory.example" CACHE STRING "The root of the product's website")
set(QUILLORY_SUPPORT_EMAIL "support@quillory.example" CACHE STRING "The support address")
set(QUILLORY_SERVICE_URL "https://api.quillory.example" CACHE STRING "Where diagnostics reports go")
