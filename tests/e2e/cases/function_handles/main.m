function main
% Handles to library, own and file functions; anonymous functions that
% capture values; handles passed around, stored and compared.
g = 9.81;
height = @(t) 100 - 0.5 * g * t.^2
g = 1;  % the handle keeps the value it captured
printf('%.4f\n', height([0 1 2]));
sq = @square
tri = @(n) n * (n + 1) / 2;
printf('%d %d\n', apply_twice(sq, 3), apply_twice(tri, 3));
scale = make_scaler(2.5);
disp(scale([1 2 3]))
ops = {@sin, @cos, @(x) x.^2};
for k = 1:numel(ops)
  printf('%s -> %.4f\n', func2str(ops{k}), ops{k}(0.5));
end
s.name = 'cube';
s.f = @cube_it;
printf('%s(3) = %d\n', s.name, s.f(3));
s
[m, i] = feval(@max, [4 8 1]);
printf('max %d at %d\n', m, i);
peak = @max;
[m, i] = peak([2 7 7]);
printf('max %d at %d\n', m, i);
h = str2func('square');
disp(h(7))
disp(class(h))
disp([isempty(h), numel(h), isscalar(h)])
disp([isa(h, 'function_handle'), is_function_handle(h), is_function_handle(7)])
disp([isequal(@sin, @sin), isequal(scale, scale), isequal(scale, make_scaler(2.5))])
args = {2, 3};
power2 = @(a, b) a^b;
disp(power2(args{:}))
shout = @() disp('called with no inputs');
shout();
disp(feval(@(x, y) x - y, 10, 4))
printf('%d %d %d %d\n', nargin(power2), nargin(@(a, varargin) 1), nargin(@apply_twice), ...
       nargin('cube_it'));
% Handles kept in a cell, called from it with and without inputs.
steps = {@() 42, @(x) 2 * x};
printf('%d %d\n', steps{1}(), steps{2}(4));
end

function y = apply_twice(f, x)
y = f(f(x));
end

function f = make_scaler(k)
f = @(x) k * x;
end

function y = square(x)
y = x^2;
end
