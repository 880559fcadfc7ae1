global G
G = 7;
show_g
G = G + 1;
show_g
