// placeholder removed when the screen kit lands
