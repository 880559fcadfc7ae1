% A stack and a queue of numbers kept in vectors that grow by concatenation
% and by assignment past the end, and shrink from the end; the results must
% not depend on whether the storage is shared or grown in place.
1;

function s = push_all(s, v)
  for k = 1:numel(v)
    s = [s; v(k)];
  end
end

function [s, top] = pop(s)
  top = s(end);
  s(end) = [];
end

stack = [];
stack = push_all(stack, [3 1 4 1 5 9 2 6]);
saved = stack;                 % shares the storage with stack
stack = [stack; 100];          % must not change saved
[stack, t1] = pop(stack);
[stack, t2] = pop(stack);
printf('popped %g %g, %d left, saved has %d\n', t1, t2, numel(stack), numel(saved));
disp(stack');
disp(saved');

% Rows of a matrix appended, a row vector grown as text.
B = zeros(0, 2);
for k = 1:4
  B = [B; k, k^2];
end
disp(B);
names = '';
words = {'alpha', 'beta', 'gamma'};
for k = 1:numel(words)
  w = words{k};
  names = [names, upper(w(1)), w(2:end), ' '];
end
disp(['[' names ']']);

% A complex piece makes the grown vector complex; an empty piece changes nothing.
z = [1; 2];
z = [z; []];
z = [z; 3i];
disp(z.');
r = 1:4;                        % a range, grown as a row
r = [r 5];
r = [r, int8(7)];
disp(class(r)); disp(r);
e = eye(2);
e = [e, [5; 6]];
disp(e);

% A failed append leaves the variable as it was.
q = [1; 2; 3];
try
  q = [q; [4 5]];
catch err
  disp(err.message);
end
disp(q');

% Growth past the end, deletion from the end and from the middle.
a = [];
for k = 1:6
  a(end+1) = k^2;
end
a(end) = [];
a(end-1:end) = [];
b = a;
a(end) = [];
a(1) = [];
printf('%d ', a); printf('| '); printf('%d ', b); printf('\n');
c = {1, 'two', [3 4]};
c(end) = [];
disp(numel(c)); disp(class(c{end}));
w = [1+2i, 3, 4-1i];
w(end) = [];
disp(w);
w(end) = [];
disp(w);

% Logical indexing, masked assignment and cumulative sums.
x = [0.3 0.9 0.8 0.7 0.85 0.95];
y = sin(x) .* x + 2 * x.^2 - 1;
m = y > .5 & x < .9;
printf('%.6f ', y(m)); printf('\n');
y(~m) = 0;
printf('%.6f ', y); printf('\n');
M = magic(4);
disp(cumsum(M));
disp(cumsum(M, 2));
disp(cumprod([1 2; 3 4]));
disp(cumsum([1+1i, 2, 3-2i]));
v = M(M > 8)';
disp(v);
M(M > 10) = -1;
disp(M);
g = int8([1 2 3]);
g(logical([1 0 1])) = 200;
disp(g);
h = true(1, 4);
h([false true false true]) = 0;
disp(h);
