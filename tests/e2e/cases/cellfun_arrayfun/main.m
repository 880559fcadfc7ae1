function main
% Applying functions over cells, arrays and structure fields.
words = {'alpha', 'be', '', 'gamma'};
lens = cellfun(@length, words)
empty = cellfun('isempty', words)
upper_words = cellfun(@upper, words, 'UniformOutput', false)
firsts = cellfun(@(w) w(1), words([1 2 4]))
data = {[3 1 2], [9 4], [5 5 6 1]};
[mx, where] = cellfun(@max, data)
sums = cellfun(@(a, b) sum(a) + b, data, {10, 20, 30})
squares = arrayfun(@(k) k^2, [1 2 3; 4 5 6])
ranges = arrayfun(@(k) 1:k, 1:3, 'UniformOutput', false);
disp(ranges{3})
big = arrayfun(@(x) x > 2, [1 5 3])
people = struct('name', {'Ann', 'Bob'}, 'age', {31, 45});
ages = arrayfun(@(p) p.age, people)
stats.mean = 2.5;
stats.max = 7;
doubled = structfun(@(v) 2 * v, stats)
described = structfun(@(v) sprintf('%g', v), stats, 'UniformOutput', false)
safe = cellfun(@(x) x(3), {[1 2 3], [1 2]}, 'ErrorHandler', @fallback)
cellfun(@(w) fprintf('<%s>\n', w), words);
nums = cellfun(@str2double, {'1.5', '2', 'x'})
sizes = cellfun('size', {ones(2, 3), 1:4}, 2)
none = cellfun(@numel, {})
end

function y = fallback(err, x)
printf('failed on element %d: %s\n', err.index, err.message);
y = -1;
end
