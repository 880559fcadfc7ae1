function show_g
global G
fprintf('G=%d\n', G);
