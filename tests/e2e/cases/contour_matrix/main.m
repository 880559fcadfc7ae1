% Contour matrices of a small terrain: the lines M computes for contour and
% contourc, walked level by level, and the properties of the plotted group.
1;

function report(c)
  % Walks a contour matrix: each line is [level; count] and its points.
  k = 1;
  while k < size(c, 2)
    n = c(2, k);
    pts = c(:, k+1:k+n);
    closed = isequal(pts(:, 1), pts(:, end));
    printf('level %7.4f: %2d points, closed %d, x in [%.3f %.3f]\n', c(1, k), n, closed, min(pts(1, :)), max(pts(1, :)));
    k = k + n + 1;
  end
end

[X, Y] = meshgrid(linspace(-2, 2, 7), linspace(-1.5, 1.5, 6));
Z = exp(-X.^2 - Y.^2) - 0.6 * exp(-(X - 1).^2 - (Y + 0.5).^2);

c1 = contour(Z);
printf('contour(Z): %d columns\n', size(c1, 2));
report(c1)

[c2, h] = contour(X, Y, Z, 4);
printf('contour(X, Y, Z, 4): %s, type %s\n', mat2str(size(c2)), get(h, 'Type'));
disp(get(h, 'LevelList'))
c2

c3 = contour(X(1, :), Y(:, 1), Z, [-0.2 0.3 0.3]);
report(c3)

c4 = contourc(Z, 3)
[c5, lev] = contourc(X(1, :), Y(:, 1), Z, [0.5 -0.25]);
lev
report(c5)
[cf, hf] = contourf(X, Y, Z, [0 0.3]);
printf('contourf: %s, levels %s\n', mat2str(size(cf)), mat2str(get(hf, 'LevelList')));
report(cf)
ring = [3 3 3 3; 3 1 1 3; 3 1 1 3; 3 3 3 3];
c6 = contourc(ring, [2 2])

% Every property of a line as a structure, and several at once.
figure;
p = plot(1:5, (1:5).^2, 'r--');
s = get(p);
f = fieldnames(s);
printf('%s ', f{1:4}); printf('\n');
printf('has color %d, linewidth %d, xdata %d\n', isfield(s, 'color'), isfield(s, 'linewidth'), isfield(s, 'xdata'));
disp(s.color)
disp(s.linestyle)
v = get(p, {'Color', 'LineWidth'})
set(p, struct('LineWidth', 2.5, 'Marker', 'o'));
printf('%g %s\n', get(p, 'LineWidth'), get(p, 'Marker'));
g = get(gca);
printf('axes: %d %d %d\n', isfield(g, 'xlim'), isfield(g, 'children'), isequal(g.children, p));
close all
