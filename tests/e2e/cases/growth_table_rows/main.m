function main
% Builds tables of measurements row by row and column by column, as
% scripts that collect results do.
readings = [3 4 5; 6 8 10; 5 12 13];
T = [];
for k = 1:size(readings, 1)
  T(k, :) = readings(k, :)';   % a column fills a row
end
T
S = [];
S(2, :) = [1; 2; 3]           % row 1 is zero-filled
C = [];
for k = 1:3
  C(:, end+1) = [k; k^2];
end
C
R = [];
R(end+1, :) = [1 2 3];
R(end+1, :) = [4 5 6];
R
x = [];
for v = [10 20 30]
  x(end+1) = v / 10;
end
x
G = eye(2);
G(3, 4) = 1
H = zeros(3, 2);
H(:, 1) = [7 8 9]
s = 'abc';
s(5) = 'e';
double(s)
s
u = [];
u(3) = 1
names = {};
names{end+1} = 'first';
names{end+1} = 'second';
numel(names)
