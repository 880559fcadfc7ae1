function main
% Save a warning's state, silence it around a computation, restore it.
s = warning('query', 'Octave:demo')
old = warning('off', 'Octave:demo');
warning('Octave:demo', 'hidden %d', 1);
warning('Octave:other', 'shown %d', 2);
warning(old);
warning('Octave:demo', 'shown again');
t = warning('query', 'Octave:demo');
disp(t.state)
warning('off', 'all');
warning('nothing shows');
warning('on', 'Octave:demo');
warning('back on');
% The current view angles of a figure's axes.
figure('visible', 'off');
view(3);
[az, el] = view();
fprintf('view %g %g\n', az, el);
end
