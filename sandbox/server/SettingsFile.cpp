/*
 * Fills a fixed template with a running backend's address, upload keys and demo position, and
 * writes the result out as the app's settings.
 */
#include "sandbox/server/SettingsFile.h"

#include "sandbox/routes/Routes.h"
#include "sandbox/store/Backend.h"
#include "sandbox/store/Files.h"

namespace sandbox {

namespace {

// Each name in braces needs its own `replace` call below; one without a call would land in the
// file as it stands. The text starts right after the bracket, so the file has no blank first line.
constexpr const char* TEMPLATE = R"(; Written by solk-sandbox at every start.

[services]
api_url = {origin}{api}
site_url = {origin}
geocoding_url = {origin}

[map]
tile_mirror_1 = {origin}/mirror1
tile_mirror_2 = {origin}/mirror2
tile_mirror_3 = {origin}/mirror3
tile_mirror_4 = {origin}/mirror4

[upload]
url = {origin}/upload/
public_key = {public key}
private_key = {private key}

[pictures]
image_store_url = {origin}/store
city_picture_url = {origin}
catalogue_picture_url = {origin}
default_avatar_url = {origin}{avatar}

[social_login]
app_id = {social app}

[push]
app_id = {push app}
sender_number = 100000000001

[date_picker]
extension_id = example.solk.datepicker

[contact]
email = hello@solk.example
skype_name = solk.example
facebook_text = facebook.example/solk
facebook_url = https://facebook.example/solk
twitter_text = @solk
twitter_url = https://twitter.example/solk
youtube_text = youtube.example/solk
youtube_url = https://youtube.example/solk
instagram_text = instagram.example/solk
instagram_url = https://instagram.example/solk
blog_url = https://blog.solk.example

[desktop]
sandbox_url = {origin}
latitude = {latitude}
longitude = {longitude}
)";

} // namespace

void writeSettingsFile(const QString& path, const Backend& backend)
{
    QString text = TEMPLATE;
    // Every occurrence of a placeholder is replaced, which is how one origin reaches all the
    // addresses.
    text.replace("{origin}", backend.origin)
        .replace("{api}", API_PATH)
        .replace("{public key}", backend.uploadPublicKey)
        .replace("{private key}", backend.uploadPrivateKey)
        .replace("{avatar}", DEFAULT_AVATAR_PATH)
        .replace("{social app}", SOCIAL_APP_ID)
        .replace("{push app}", PUSH_APP_ID)
        .replace("{latitude}", QString::number(demo::LATITUDE))
        .replace("{longitude}", QString::number(demo::LONGITUDE));
    writeFile(path, text.toUtf8());
}

} // namespace sandbox
