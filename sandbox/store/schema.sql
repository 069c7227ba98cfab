-- Times are ISO 8601 texts in UTC. Pictures are paths inside the picture store, never addresses, since the
-- port may change from one start to the next.

CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS users (
    id INTEGER PRIMARY KEY,
    email TEXT NOT NULL UNIQUE,
    password_hash TEXT NOT NULL DEFAULT '',
    is_demo INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL,
    phone TEXT,
    occupation TEXT,
    nationality TEXT,
    photo TEXT,
    language_ids TEXT,
    interest_ids TEXT,
    last_viewed_messages TEXT NOT NULL
);

-- A token stays good for the address it was issued to, also after the user has changed that.
CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users, email TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS social_tokens (hash TEXT PRIMARY KEY);

CREATE TABLE IF NOT EXISTS friends (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL UNIQUE REFERENCES users,
    city_id INTEGER NOT NULL,
    state TEXT NOT NULL,
    name TEXT NOT NULL,
    fullday REAL NOT NULL,
    phone TEXT,
    occupation TEXT,
    address TEXT,
    about TEXT,
    hobbies TEXT,
    things_to_offer TEXT,
    tour_description TEXT,
    video_url TEXT,
    skype TEXT,
    facebook_link TEXT,
    instagram_link TEXT,
    linkedin_link TEXT
);

CREATE TABLE IF NOT EXISTS reviews (
    id INTEGER PRIMARY KEY,
    friend_id INTEGER NOT NULL REFERENCES friends,
    user_id INTEGER NOT NULL REFERENCES users,
    rating INTEGER NOT NULL,
    remark TEXT,
    created_at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS reviews_by_friend ON reviews (friend_id);

CREATE TABLE IF NOT EXISTS bookings (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id INTEGER NOT NULL REFERENCES users,
    friend_id INTEGER NOT NULL REFERENCES friends,
    city_id INTEGER NOT NULL,
    state TEXT NOT NULL,
    name TEXT NOT NULL,
    value REAL NOT NULL
);

CREATE TABLE IF NOT EXISTS booked_days (
    booking_id INTEGER NOT NULL REFERENCES bookings ON DELETE CASCADE,
    scheduled_at TEXT NOT NULL,
    period TEXT NOT NULL,
    visitors INTEGER NOT NULL,
    children INTEGER NOT NULL
);

-- Only a PayPal payment has a payer. Nothing of a card is kept.
CREATE TABLE IF NOT EXISTS payments (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    booking_id INTEGER NOT NULL REFERENCES bookings ON DELETE CASCADE,
    payer_id TEXT
);

-- The user and the Local Friend name the conversation. Author and recipient are both users.
CREATE TABLE IF NOT EXISTS messages (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users,
    friend_id INTEGER NOT NULL REFERENCES friends,
    author_id INTEGER NOT NULL REFERENCES users,
    recipient_id INTEGER NOT NULL REFERENCES users,
    body TEXT NOT NULL,
    created_at TEXT NOT NULL
);

CREATE TABLE IF NOT EXISTS tips (
    id INTEGER PRIMARY KEY,
    friend_id INTEGER NOT NULL REFERENCES friends,
    city_id INTEGER NOT NULL,
    tip_category_id INTEGER,
    name TEXT NOT NULL DEFAULT '',
    description TEXT NOT NULL DEFAULT '',
    address TEXT NOT NULL DEFAULT '',
    latitude REAL,
    longitude REAL,
    rate INTEGER NOT NULL DEFAULT 0,
    image TEXT
);
